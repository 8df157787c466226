// Placeholder until the application shell is built: an empty main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication lApp(argc, argv);
    QMainWindow lWindow;
    lWindow.setWindowTitle(QStringLiteral("FerovanII"));
    lWindow.resize(1024, 768);
    lWindow.show();
    return lApp.exec();
}
