# windows-x64: 64-bit Windows, with Debian's mingw-w64 (posix threads), run under wine.
# GoogleTest enables C as well, hence the C compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)
include(${CMAKE_CURRENT_LIST_DIR}/radice.cmake)
# wine with the address space laid out without randomisation (setarch -R): a wine process
# maps the shared user data at a fixed address, and where a randomised mapping already lies
# there, it ends at once with status 1, saying only, in a message that WINEDEBUG=-all hides,
# "failed to map the shared user data: c0000018"; a program started inside wine, through
# CreateProcess, fails the same way. On a busy machine about one start in a few thousand did.
set(CMAKE_CROSSCOMPILING_EMULATOR setarch -R wine)
