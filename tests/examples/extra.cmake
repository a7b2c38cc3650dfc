vellumar_add_test(examples C.UTF-8 tests/examples/run_examples.sh ${VELLUMAR_LANE} "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
