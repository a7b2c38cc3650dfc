# The test program plays a module that has a string table and a German satellite library.
vellumar_add_resources(runtime_test runtime/module.rc)

add_library(runtime_satellite MODULE runtime/satellite/satellite.c)
vellumar_add_resources(runtime_satellite runtime/satellite/satellite.rc)
set_target_properties(runtime_satellite PROPERTIES PREFIX "" OUTPUT_NAME runtime_sample_RES_DE
                                                   LIBRARY_OUTPUT_DIRECTORY "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
add_dependencies(runtime_test runtime_satellite)
