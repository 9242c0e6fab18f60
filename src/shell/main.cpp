#include "application.h"
#include "mdiform1.h"
#include "qtdesktop.h"
#include "registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vellacor::prepareApplication();

    vellacor::QtDesktop desktop;
    vellacor::MDIForm1 window(desktop, vellacor::buildPageRegistry());
    window.start();
    return QApplication::exec();
}
