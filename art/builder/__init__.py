"""The resource builder: turns the recipes, the drawings and assets/ into one resource folder per edition."""
