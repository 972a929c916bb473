# SPDX-License-Identifier: GPL-3.0-or-later
# What code outside core/ can include: every header of core/include/ compiles on its own with
# only the include folders that BrimlyCore hands its users, and no other header of core/ can be
# found with them.
#
#   cmake -DCXX=<compiler> -DINCLUDES=<dir>|<dir>… -DCORE=<core folder> -P core_privacy.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" includes "${INCLUDES}")
set(flags -std=c++20 -fsyntax-only -x c++ -)
foreach(dir IN LISTS includes)
    list(APPEND flags "-I${dir}")
endforeach()

file(GLOB public RELATIVE ${CORE}/include ${CORE}/include/*.h)
file(GLOB_RECURSE every RELATIVE ${CORE} ${CORE}/*.h)
set(internal)
foreach(header IN LISTS every)
    if(NOT header MATCHES "^include/")
        get_filename_component(name ${header} NAME)
        list(APPEND internal ${name})
    endif()
endforeach()
if(NOT public OR NOT internal)
    message(FATAL_ERROR "no headers found under ${CORE}")
endif()

set(faults 0)
foreach(header IN LISTS public internal)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/core_privacy_probe.cpp "#include \"${header}\"\n")
    execute_process(COMMAND ${CXX} ${flags}
                    INPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/core_privacy_probe.cpp
                    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    if(header IN_LIST public AND NOT result EQUAL 0)
        message(SEND_ERROR "public ${header} does not compile on its own:\n${errors}")
        math(EXPR faults "${faults} + 1")
    elseif(header IN_LIST internal AND (result EQUAL 0 OR NOT errors MATCHES "${header}"))
        message(SEND_ERROR "internal ${header} is reachable from outside core/:\n${errors}")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
list(LENGTH public publicCount)
list(LENGTH internal internalCount)
message(STATUS "${publicCount} public headers compile on their own; "
               "${internalCount} internal headers are out of reach")
