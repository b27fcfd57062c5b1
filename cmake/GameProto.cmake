# game_proto_library(<name> DIR <dir> [SOURCES <file>...] [DEPS <target>...])
# Compiles every .proto under <dir> with protoc at build time; the generated headers are
# included by their bare names ("LoginRequest.pb.h"). Adding a message is adding a file.
function(game_proto_library name)
  cmake_parse_arguments(A "" "DIR" "SOURCES;DEPS" ${ARGN})
  file(GLOB_RECURSE protos CONFIGURE_DEPENDS ${A_DIR}/*.proto)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/gen)
  file(MAKE_DIRECTORY ${out})
  set(gen_srcs)
  set(gen_hdrs)
  foreach(p ${protos})
    file(RELATIVE_PATH rel ${A_DIR} ${p})
    string(REGEX REPLACE "\\.proto$" "" base ${rel})
    list(APPEND gen_srcs ${out}/${base}.pb.cc)
    list(APPEND gen_hdrs ${out}/${base}.pb.h)
  endforeach()
  if(protos)
    # One protoc run for the whole folder: the files import one another freely.
    add_custom_command(
      OUTPUT ${gen_srcs} ${gen_hdrs}
      COMMAND protobuf::protoc --cpp_out=${out} -I ${A_DIR} ${protos}
      DEPENDS ${protos} protobuf::protoc
      COMMENT "protoc ${name}"
      VERBATIM)
  endif()
  if(NOT gen_srcs AND NOT A_SOURCES)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${out} ${A_DIR})
    target_link_libraries(${name} INTERFACE protobuf::libprotobuf-lite ${A_DEPS})
    return()
  endif()
  # The generated files are compiled in batches, each one source including some of them: a
  # message's own code is small beside the protobuf headers every file parses again, which made
  # the generated code a third of the fuzz tree's compile. Its names are all the message's own
  # (the lite runtime has no file-level tables), so the files can share a unit.
  set(batches)
  set(batch_size 24)
  list(LENGTH gen_srcs count)
  set(first 0)
  while(first LESS count)
    math(EXPR index "${first} / ${batch_size}")
    math(EXPR last "${first} + ${batch_size} - 1")
    if(last GREATER_EQUAL count)
      math(EXPR last "${count} - 1")
    endif()
    set(content "// Generated: compiles a batch of the generated message sources as one unit.\n")
    foreach(i RANGE ${first} ${last})
      list(GET gen_srcs ${i} src)
      file(RELATIVE_PATH rel ${out} ${src})
      string(APPEND content "#include \"${rel}\"\n")
    endforeach()
    set(batch ${CMAKE_CURRENT_BINARY_DIR}/batches/${name}_${index}.cc)
    file(GENERATE OUTPUT ${batch} CONTENT "${content}")
    list(APPEND batches ${batch})
    math(EXPR first "${last} + 1")
  endwhile()
  # The generated sources stay in the target (only as inputs) so protoc runs before the batches.
  set_source_files_properties(${gen_srcs} PROPERTIES HEADER_FILE_ONLY ON)
  add_library(${name} STATIC ${batches} ${gen_srcs} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${out} ${A_DIR})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf-lite ${A_DEPS})
  # Generated code is not ours to keep warning-free.
  set_source_files_properties(${batches} PROPERTIES COMPILE_OPTIONS "-w")
  if(A_SOURCES)
    set_source_files_properties(${A_SOURCES} PROPERTIES COMPILE_OPTIONS "${GAME_WARNINGS};${GAME_SANITIZE_FLAGS}")
  endif()
endfunction()
