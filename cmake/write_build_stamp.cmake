# Writes the build's own date and time into a header, on every build.
string(TIMESTAMP build_date "%Y-%m-%d")
string(TIMESTAMP build_time "%H:%M:%S")
set(content "#pragma once\n// Written by the build; the moment this program was built.\n#define SHOP_BUILD_DATE \"${build_date}\"\n#define SHOP_BUILD_TIME \"${build_time}\"\n")
file(WRITE "${OUTPUT}.tmp" "${content}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.tmp" "${OUTPUT}")
file(REMOVE "${OUTPUT}.tmp")
