#include "application_resources.h"
#include "logging_setup.h"
#include "main_window.h"
#include "single_instance_guard.h"
#ifdef Q_OS_UNIX
#include "signal_close_handler.h"
#endif
#include "style_sheet.h"

#include "instrument/instrument.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    SingleInstanceGuard lGuard;
    if (!lGuard.tryAcquire())
        return 0;

    QApplication::addLibraryPath(QStringLiteral("./"));
    int lExitCode = 0;
    {
        QApplication lApp(argc, argv);
        initialiseApplicationResources();
        std::ofstream *lLogFile = setUpLogging(&lApp);

        lApp.setStyleSheet(StyleSheet::read());
        lApp.setWindowIcon(QIcon(QStringLiteral(":/icons/ferovanii")));

        // The settings store is keyed by these; the main window reads it while it is built.
        QCoreApplication::setOrganizationName(QStringLiteral("Corlith"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("corlith.example"));
        QCoreApplication::setApplicationName(QStringLiteral("FerovanII"));

#ifdef Q_OS_UNIX
        // Before the window, whose start-up may already show a dialog. Once the close that a
        // signal asks for has run, the program ends, also when a screen kept the window open.
        SignalCloseHandler lSignals;
        QObject::connect(&lSignals, &SignalCloseHandler::signal_Finished, &lApp, []() { QCoreApplication::exit(0); });
#endif
        {
            MainWindow lWindow;
#ifdef Q_OS_UNIX
            lSignals.setWindow(&lWindow);
#endif
            lWindow.show();
            lExitCode = lApp.exec();
        }

        delete Veskar::Instrument::instance();
        shutDownLogging(lLogFile);
    }
    return lExitCode;
}
