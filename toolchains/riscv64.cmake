# riscv64: 64-bit RISC-V, under qemu-user.
set(processore riscv64)
set(triplet riscv64-linux-gnu)
set(emulatore qemu-riscv64 -L /usr/${triplet})
include(${CMAKE_CURRENT_LIST_DIR}/comune.cmake)
