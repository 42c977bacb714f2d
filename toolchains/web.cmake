# web: WebAssembly for the page in web/, with Debian's emscripten. Debian's node finds the
# modules that emcc's JavaScript tools need only through NODE_PATH: set for configuring here,
# and for every compile and link through the launchers.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
