# One line declares a folder's library, test program or tool. A target is every source under its folder.

function(kestrowe_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Targets with widgets share one precompiled header. It needs the same definitions everywhere, so they
# all see the same Qt modules.
function(kestrowe_use_widgets target)
    if(NOT TARGET precompiled_qt)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled_qt.cpp CONTENT "")
        add_library(precompiled_qt OBJECT ${PROJECT_BINARY_DIR}/precompiled_qt.cpp)
        target_link_libraries(precompiled_qt PUBLIC Qt6::Widgets)
        target_precompile_headers(precompiled_qt PRIVATE
            <QApplication> <QBoxLayout> <QDate> <QDialog> <QDir> <QFile> <QLabel> <QLineEdit> <QPushButton>
            <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <variant> <vector>)
    endif()
    target_link_libraries(${target} PUBLIC Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM precompiled_qt)
endfunction()

# kestrowe_library(<folder> [WIDGETS] [USES <libraries>]) makes the library ksw_<last part of folder>.
function(kestrowe_library folder)
    cmake_parse_arguments(arg "WIDGETS" "" "USES" ${ARGN})
    cmake_path(GET folder FILENAME name)
    kestrowe_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
    add_library(ksw_${name} STATIC ${sources})
    target_include_directories(ksw_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ksw_${name} PUBLIC ${arg_USES})
    if(arg_WIDGETS)
        kestrowe_use_widgets(ksw_${name})
    endif()
endfunction()

# kestrowe_tests(<folder> [WIDGETS] USES <libraries>) makes the program <last part of folder>_tests, whose
# tests carry that part as their CTest label.
function(kestrowe_tests folder)
    cmake_parse_arguments(arg "WIDGETS" "" "USES" ${ARGN})
    cmake_path(GET folder FILENAME name)
    kestrowe_sources(sources ${folder})
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock)
    if(arg_WIDGETS)
        kestrowe_use_widgets(${name}_tests)
    endif()
    # A program for another system is run whole, under scripts/wine.
    if(NOT CMAKE_CROSSCOMPILING)
        gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES LABELS ${name} TIMEOUT 300)
    endif()
endfunction()
