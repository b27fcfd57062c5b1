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
  add_library(${name} STATIC ${gen_srcs} ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${out} ${A_DIR})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf-lite ${A_DEPS})
  # Generated code is not ours to keep warning-free.
  set_source_files_properties(${gen_srcs} PROPERTIES COMPILE_OPTIONS "-w")
  if(A_SOURCES)
    set_source_files_properties(${A_SOURCES} PROPERTIES COMPILE_OPTIONS "${GAME_WARNINGS};${GAME_SANITIZE_FLAGS}")
  endif()
endfunction()
