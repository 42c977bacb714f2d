# armel: 32-bit Arm with floating point in software, under qemu-user.
set(processore arm)
set(triplet arm-linux-gnueabi)
set(emulatore qemu-arm -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
