"""The framework's own dialogs and the pictures of its ad surfaces, in the game's look."""
