"""The game's popups and their list rows."""
