"""What lies on the board: pieces, blocks, grounds and the board itself. Sizes are board units, 156 to a cell."""
