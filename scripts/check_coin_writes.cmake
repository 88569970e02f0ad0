# Fails when game code other than the coin ledger (src/global/coin_ledger.cpp) writes or deletes
# the coin balance "TotalLevelreward" itself: every change of it must go through the ledger, which
# writes its log line, so that a run's log accounts for the balance exactly.
#
#   cmake -DROOT=<source dir> -P <this>
#
# Run by CTest as CoinWrites over the project, and over tests/include_rules/coin_writes, a
# sample that writes it directly.
cmake_minimum_required(VERSION 3.25)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT must be the source folder")
endif()
file(GLOB_RECURSE files "${ROOT}/src/*.cpp" "${ROOT}/src/*.h" "${ROOT}/app/*.cpp" "${ROOT}/app/*.h")
# A write or delete whose arguments name the balance's key, across line breaks.
set(write
    "(SetInt|SetFloat|SetString|SetPrefstring|SetBoolpref|DeleteKey|DeletePref)\\([^;)]*(kTotalLevelreward|Totalreward|\"TotalLevelreward\")")
set(faults 0)
foreach(file ${files})
  file(RELATIVE_PATH name "${ROOT}" "${file}")
  if(name STREQUAL "src/global/coin_ledger.cpp")
    continue()
  endif()
  file(READ "${file}" text)
  string(REGEX MATCHALL "${write}" found "${text}")
  foreach(call ${found})
    string(REGEX REPLACE "[ \n]+" " " call "${call}")
    message("${name}: writes the coin balance without the ledger: ${call}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} write(s) of the coin balance outside CoinLedger")
endif()
