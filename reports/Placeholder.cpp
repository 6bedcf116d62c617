// Replaced as sources land.
