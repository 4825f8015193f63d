"""What the game ships, one module per subject. Each declare(res) is called once for every edition."""
