// The translation unit of the link checks in the root CMakeLists.txt; they link whole game folders.
