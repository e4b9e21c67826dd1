# The salt that signs requests belongs to a deployment and is never kept in the repository.
set(TARSEL_SAND_HASH "" CACHE STRING
    "Signing salt shared with the backend: 32 lowercase hexadecimal characters; empty plays offline")

string(LENGTH "${TARSEL_SAND_HASH}" salt_length)
if(salt_length GREATER 0 AND NOT (salt_length EQUAL 32 AND TARSEL_SAND_HASH MATCHES "^[0-9a-f]+$"))
  message(FATAL_ERROR "TARSEL_SAND_HASH must be 32 lowercase hexadecimal characters, or empty")
endif()

set_source_files_properties(backend/request/NetworkExtensions.cpp PROPERTIES
                            COMPILE_DEFINITIONS TARSEL_SAND_HASH="${TARSEL_SAND_HASH}")
