# mips64el: 64-bit MIPS, little-endian, under qemu-user.
set(processore mips64)
set(triplet mips64el-linux-gnuabi64)
set(emulatore qemu-mips64el -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
