"""The interface kit that every screen shares: shapes.py draws, kit.py turns the drawings into layout nodes."""
