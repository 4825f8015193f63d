"""The world: its map, the title and loading scenes, the level backgrounds and the app icon."""
