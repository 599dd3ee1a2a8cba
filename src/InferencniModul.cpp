#include "InferencniModul.h"

#include <QApplication>
#include <QMainWindow>

namespace InferencniModul {

int app(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}

} // namespace InferencniModul
