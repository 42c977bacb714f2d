# arm64: 64-bit Arm (Raspberry Pi 3 and later), under qemu-user.
set(processore aarch64)
set(triplet aarch64-linux-gnu)
set(emulatore qemu-aarch64 -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
