# The placeholder is in no class table, so its test makes it from the model's own code.
target_link_libraries(page_test PRIVATE vellumar_model)
