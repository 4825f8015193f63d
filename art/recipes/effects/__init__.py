"""The one-shot and looping effects below ccb/effects/. Their lengths follow the animation player's timing table."""
