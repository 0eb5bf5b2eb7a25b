// The host of the precompiled Qt headers (cmake/qt_headers.cmake); it
// compiles nothing of its own.
