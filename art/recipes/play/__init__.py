"""The play screen: its HUD, its drawer and its banners."""
