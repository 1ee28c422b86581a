# The engine: what stores money (the save, the postings, the reversal) and
# what it reads (the database, the values' texts, the user, the working
# values, the grids' rows) reaches no screen.
#
#   cashier_engine(<target>...)                  the targets are engine
#   cashier_engine_without_widgets(<target>...)
#
# Configuring fails when one of the targets links Qt Widgets or Gui, however
# far down its link interface, or when one of its files names a widget or
# gui header by its module's folder (the engine's include path has no widget
# folder, so a plain <QWidget> does not compile there).  Call it once every
# target is defined; called with no target, it checks every target declared
# engine so far.
function(cashier_engine)
  set_property(GLOBAL APPEND PROPERTY CASHIER_ENGINE_TARGETS ${ARGN})
endfunction()

function(cashier_engine_without_widgets)
  if(NOT ARGN)
    get_property(ARGN GLOBAL PROPERTY CASHIER_ENGINE_TARGETS)
    if(NOT ARGN)
      message(FATAL_ERROR "No target is declared engine (cashier_engine): nothing to check.")
    endif()
  endif()
  foreach(engine IN LISTS ARGN)
    get_target_property(first ${engine} LINK_LIBRARIES)
    set(queue)
    foreach(link IN LISTS first)
      list(APPEND queue "${link}|${engine}")
    endforeach()
    set(seen)
    while(queue)
      list(POP_FRONT queue entry)
      string(REPLACE "|" ";" parts "${entry}")
      list(GET parts 0 link)
      list(GET parts 1 path)
      # A static library's private links stand in its interface as $<LINK_ONLY:...>.
      if(link MATCHES "^\\$<LINK_ONLY:(.+)>$")
        set(link ${CMAKE_MATCH_1})
      endif()
      if(link MATCHES "^Qt6?::(Widgets|Gui|PrintSupport|OpenGL|OpenGLWidgets)$")
        message(FATAL_ERROR "${engine} is engine and must link no widgets, but it reaches ${link}: "
                            "${path} -> ${link}.  Move the widget part to the folder's widget library.")
      endif()
      if(NOT TARGET ${link} OR link IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${link})
      get_target_property(next ${link} INTERFACE_LINK_LIBRARIES)
      if(next)
        foreach(child IN LISTS next)
          list(APPEND queue "${child}|${path} -> ${link}")
        endforeach()
      endif()
    endwhile()
    get_target_property(sources ${engine} SOURCES)
    get_target_property(folder ${engine} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT IS_ABSOLUTE ${source})
        set(source ${folder}/${source})
      endif()
      file(STRINGS ${source} named REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](QtWidgets|QtGui|QtPrintSupport)/")
      if(named)
        message(FATAL_ERROR "${engine} is engine and must include no widgets, but ${source} has: ${named}")
      endif()
    endforeach()
  endforeach()
endfunction()
