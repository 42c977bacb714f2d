# ppc64el: 64-bit POWER, little-endian, under qemu-user.
set(processore ppc64le)
set(triplet powerpc64le-linux-gnu)
set(emulatore qemu-ppc64le -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
