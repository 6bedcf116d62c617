// Replaced as the library's sources land.
