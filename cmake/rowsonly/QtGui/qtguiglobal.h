// Found before Qt's own by the page rows library (src/pages/CMakeLists.txt),
// which links Qt Core alone: every Qt Gui header includes this one first.
#error "A rows file includes a Qt Gui header: move the drawing code into a page file, or list the file as widget side in src/pages/CMakeLists.txt"
