# What the toolchain files share with Windows' too: the target's headers, libraries and
# packages under /usr/$triplet, where Debian installs a cross toolchain's, and programs from
# this machine.
#   set(triplet ...) include(radice.cmake)
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
