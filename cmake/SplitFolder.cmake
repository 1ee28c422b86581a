# A folder whose engine part must not reach a screen holds two libraries: its
# core, declared engine (cashier_engine), and its widgets, which link the core.
#
#   cashier_split_folder(<core> <widgets> CORE <files>...)     the rest is widgets
#   cashier_split_folder(<core> <widgets> WIDGETS <files>...)  the rest is core
#
# Files are named relative to the calling folder; a name ending in "/" is a
# subfolder.  Needs EngineWithoutWidgets.cmake.
function(cashier_split_folder core_target widget_target)
  cmake_parse_arguments(PARSE_ARGV 2 opt "" "" "CORE;WIDGETS")
  file(GLOB_RECURSE all RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  set(named)
  foreach(name IN LISTS opt_CORE opt_WIDGETS)
    if(name MATCHES "/$")
      set(inside ${all})
      list(FILTER inside INCLUDE REGEX "^${name}")
      list(APPEND named ${inside})
    elseif(name IN_LIST all)
      list(APPEND named ${name})
    else()
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no file ${name} to put in ${core_target} or ${widget_target}")
    endif()
  endforeach()
  set(rest ${all})
  list(REMOVE_ITEM rest ${named})
  if(opt_CORE)
    add_library(${core_target} STATIC ${named})
    add_library(${widget_target} STATIC ${rest})
  else()
    add_library(${core_target} STATIC ${rest})
    add_library(${widget_target} STATIC ${named})
  endif()
  target_link_libraries(${widget_target} PUBLIC ${core_target})
  cashier_engine(${core_target})
endfunction()
