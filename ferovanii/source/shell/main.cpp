#include "single_instance_guard.h"
#include "style_sheet.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    SingleInstanceGuard lGuard;
    if (!lGuard.tryAcquire())
        return 0;

    QApplication lApp(argc, argv);
    Q_INIT_RESOURCE(ferovanii);
    lApp.setStyleSheet(StyleSheet::read());
    QMainWindow lWindow;
    lWindow.show();
    return lApp.exec();
}
