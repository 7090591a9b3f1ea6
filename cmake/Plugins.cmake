# maxhost_add_plugin(<name> <suffix> <objects-target> <rc-file> <def-file>): a plug-in library
# build/plugins/<name><suffix> from an object library, with its resources inside. Only the
# entry points marked DLLEXPORT are visible; every host function must resolve at link time.
# The .def file holds the ordinals and module name of a Windows build and is not used here.
function(maxhost_add_plugin name suffix objects rc def)
  maxhost_compile_resources(res ${rc} ${ARGN})
  add_library(${name} MODULE $<TARGET_OBJECTS:${objects}>)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ${suffix}
    LIBRARY_OUTPUT_DIRECTORY ${MAXHOST_PLUGIN_DIR})
  target_link_libraries(${name} PRIVATE maxhost)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  maxhost_attach_resources(${name} ${res})
  set(${name}_RES ${res} PARENT_SCOPE)
  set_property(GLOBAL PROPERTY ${name}_RES ${res})
endfunction()

# Object libraries of plug-in code: hidden visibility, the SDK headers as system headers.
function(maxhost_plugin_objects target)
  add_library(${target} OBJECT ${ARGN})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # No GNU unique symbols: a library holding one is never unloaded, and its option values
  # would survive an unload. (Only gcc makes them.)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
  target_link_libraries(${target} PUBLIC maxhost_headers)
endfunction()

# maxhost_add_exporter(<name> <objects-target>): an exporter library from the shared exporter
# shell and the .cpp files of the calling folder, with <name>.rc, <name>.def and resource.h
# there, and the converter's built-in location.
function(maxhost_add_exporter name objects)
  file(GLOB shell_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/exporter_shell/*.cpp)
  file(GLOB own_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  maxhost_plugin_objects(${objects} ${shell_sources} ${own_sources})
  target_include_directories(${objects} PUBLIC ${CMAKE_SOURCE_DIR}/exporter_shell ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${objects} PRIVATE OGRE_CONVERTER_LOCATION="${OGRE_CONVERTER_LOCATION}")
  maxhost_add_plugin(${name} .dle ${objects} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.rc
                     ${CMAKE_CURRENT_SOURCE_DIR}/${name}.def ${CMAKE_CURRENT_SOURCE_DIR}/resource.h)
  add_dependencies(${name} ogre-xml-converter-adapter)
endfunction()
