# Compiles a library's resource script with the real resource compiler and carries the
# binary resource data inside the library as its ELF section ".rsrc", where the stand-in's
# resource functions read it (string tables, dialog templates, the version resource).
find_program(WINDRES NAMES i686-w64-mingw32-windres windres REQUIRED)
find_program(OBJCOPY NAMES objcopy REQUIRED)

# maxhost_compile_resources(<out-var> <rc-file>): the .res file made from <rc-file>.
function(maxhost_compile_resources out rc)
  get_filename_component(name ${rc} NAME_WE)
  get_filename_component(dir ${rc} DIRECTORY)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${name}.res)
  add_custom_command(
    OUTPUT ${res}
    COMMAND ${WINDRES} --preprocessor=cpp -DRC_INVOKED
            -I ${CMAKE_SOURCE_DIR}/host/include -I ${dir}
            -O res -i ${rc} -o ${res}
    DEPENDS ${rc} ${ARGN}
    COMMENT "Compiling resources ${name}.rc"
    VERBATIM)
  set(${out} ${res} PARENT_SCOPE)
endfunction()

# maxhost_attach_resources(<target> <res-file>): adds the data as section .rsrc after linking.
function(maxhost_attach_resources target res)
  add_custom_target(${target}_res DEPENDS ${res})
  add_dependencies(${target} ${target}_res)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${OBJCOPY} --remove-section .rsrc --add-section .rsrc=${res}
            --set-section-flags .rsrc=noload,readonly $<TARGET_FILE:${target}>
    VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${res})
endfunction()
