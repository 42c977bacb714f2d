# armhf: 32-bit Arm with hardware floating point (Raspberry Pi OS), under qemu-user.
set(processore arm)
set(triplet arm-linux-gnueabihf)
set(emulatore qemu-arm -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
