# What every toolchain file here shares: Debian's cross compiler for $triplet, the target's
# libraries under /usr/$triplet, and the command that runs a target program on this machine,
# which the tests use for the programs they start.
#   set(processore ...) set(triplet ...) set(emulatore ...) include(comune.cmake)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processore})
set(CMAKE_CXX_COMPILER ${triplet}-g++)
include(${CMAKE_CURRENT_LIST_DIR}/radice.cmake)
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulatore})
