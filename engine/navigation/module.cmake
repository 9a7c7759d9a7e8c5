# Navigation rides on Recast/Detour. Debian ships no CMake package or .pc file for
# them, so the headers and libraries are found by hand and wrapped as imported targets.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  if(NOT TARGET Recast::${lib})
    find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
    add_library(Recast::${lib} UNKNOWN IMPORTED)
    set_target_properties(Recast::${lib} PROPERTIES
      IMPORTED_LOCATION "${RECAST_${lib}_LIBRARY}"
      INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
  endif()
endforeach()
target_link_libraries(engine PUBLIC Recast::DetourCrowd Recast::Detour Recast::Recast)
