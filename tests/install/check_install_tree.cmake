# Installs the build into a fresh prefix and checks the tree (see CMakeLists.txt).
cmake_minimum_required(VERSION 3.25)
function(fail)
    message(FATAL_ERROR ${ARGN})
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status OUTPUT_QUIET)
if(status)
    fail("cmake --install failed: ${status}")
endif()

# Every upgrade script of the sources is there, whatever its name.
file(GLOB upgrades RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/sql/upgrade/*.sql")
set(shipped
    bin/shopclient
    share/applications/shopclient.desktop
    share/icons/hicolor/scalable/apps/shopclient.svg
    share/doc/shopclient/README.md
    share/doc/shopclient/legacy-import.md)
foreach(script sql/schema.sql sql/demo.sql ${upgrades})
    string(REPLACE "sql/" "share/shopclient/sql/" installed "${script}")
    list(APPEND shipped "${installed}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${SOURCE_DIR}/${script}" "${PREFIX}/${installed}" RESULT_VARIABLE differs)
    if(differs)
        fail("${installed} is not a copy of ${script}")
    endif()
endforeach()
foreach(file IN LISTS shipped)
    if(NOT EXISTS "${PREFIX}/${file}")
        fail("not installed: ${file}")
    endif()
endforeach()

set(entry "${PREFIX}/share/applications/shopclient.desktop")
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE status
    OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(status)
    fail("desktop-file-validate refuses the desktop entry:\n${report}")
endif()
file(STRINGS "${entry}" lines)
foreach(line "Exec=shopclient" "Icon=shopclient" "Categories=Office;Finance;")
    if(NOT line IN_LIST lines)
        fail("the desktop entry lacks ${line}")
    endif()
endforeach()

# The installed program, started as from a terminal without any display.
function(run_program expected_status output_variable)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        --unset=QT_QPA_PLATFORM "${PREFIX}/bin/shopclient" ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL expected_status)
        fail("shopclient ${ARGN}: status ${status}, expected ${expected_status}\n${output}${errors}")
    endif()
    set(${output_variable} "${output}${errors}" PARENT_SCOPE)
endfunction()
run_program(0 version --version)
if(NOT version MATCHES "^shopclient ${VERSION}\n")
    fail("unexpected version text:\n${version}")
endif()
run_program(0 help --help)
if(NOT help MATCHES "Usage: shopclient \\[DATABASE SERVER\\]")
    fail("unexpected help text:\n${help}")
endif()
run_program(2 refusal --no-such-option)
