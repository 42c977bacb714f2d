# s390x: 64-bit IBM Z, big-endian, under qemu-user.
set(processore s390x)
set(triplet s390x-linux-gnu)
set(emulatore qemu-s390x -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
