# Layer libraries with their own include roots.
#
# The sources include headers by folder ("platform/Runtime.h", "Code/Scena.h").
# Each layer's include root, under the build folder, holds a link to each of
# its folders and nothing else; a layer sees the roots of the layers it links.
# So "views/MainView.h" included from Code/ names no file the compiler can
# find, and the mistake fails to compile instead of slipping through.

set(VORLANI_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# vorlani_layer_link(root name target): ${VORLANI_LAYER_ROOT}/root/name -> target
function(vorlani_layer_link root name target)
  set(dir ${VORLANI_LAYER_ROOT}/${root})
  file(MAKE_DIRECTORY ${dir})
  if(NOT EXISTS ${dir}/${name})
    file(CREATE_LINK ${target} ${dir}/${name} SYMBOLIC)
  endif()
endfunction()

# vorlani_layer_links(root name...): links to source folders or files of the
# same relative name (for the test root: tests/<name>).
function(vorlani_layer_links root)
  foreach(name ${ARGN})
    if(root STREQUAL "tests")
      vorlani_layer_link(${root} ${name} ${CMAKE_SOURCE_DIR}/tests/${name})
    else()
      vorlani_layer_link(${root} ${name} ${CMAKE_SOURCE_DIR}/${name})
    endif()
  endforeach()
endfunction()

# vorlani_forget_other_links(root name...): removes the links of a layer's
# root that name no folder of it any more, so a folder moved to another layer
# is out of sight in an old build folder too.
function(vorlani_forget_other_links root)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${VORLANI_LAYER_ROOT}/${root} ${VORLANI_LAYER_ROOT}/${root}/*)
  foreach(entry ${entries})
    if(NOT entry IN_LIST ARGN AND IS_SYMLINK ${VORLANI_LAYER_ROOT}/${root}/${entry})
      file(REMOVE ${VORLANI_LAYER_ROOT}/${root}/${entry})
    endif()
  endforeach()
endfunction()

# vorlani_layer(target FOLDERS folder... LINKS lib...)
function(vorlani_layer target)
  cmake_parse_arguments(L "" "" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_library(${target} STATIC ${sources})
  vorlani_forget_other_links(${target} ${L_FOLDERS})
  vorlani_layer_links(${target} ${L_FOLDERS})
  target_include_directories(${target} PUBLIC ${VORLANI_LAYER_ROOT}/${target})
  target_compile_options(${target} PRIVATE ${VORLANI_WARNINGS})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
endfunction()

# vorlani_share_link(dir): dir -> the source tree, so a binary of the build
# folder finds its data (assets/, the message catalogue) where an installed
# one does. The folder itself is the link: the readers refuse links inside
# their folder that lead out of it, never a folder reached through a link.
function(vorlani_share_link dir)
  if(IS_DIRECTORY ${dir} AND NOT IS_SYMLINK ${dir})
    file(REMOVE_RECURSE ${dir})
  endif()
  get_filename_component(parent ${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR} ${dir} SYMBOLIC)
  endif()
endfunction()
