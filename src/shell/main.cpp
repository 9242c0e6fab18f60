/*
 * Creates and prepares the application, builds the desktop, the page registry and the main window,
 * gives the desktop its owner, starts the window, applies any measuring options, then runs the
 * event loop.
 */
#include "application.h"
#include "mdiform1.h"
#include "measuringoptions.h"
#include "qtdesktop.h"
#include "registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vellacor::prepareApplication();

    vellacor::QtDesktop desktop;
    const vellacor::PageRegistry pages = vellacor::buildPageRegistry();
    vellacor::MDIForm1 window(desktop, pages);
    desktop.setOwner(&window);
    window.start();
    vellacor::applyMeasuringOptions(window, pages, QApplication::arguments());
    return QApplication::exec();
}
