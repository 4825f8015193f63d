"""Where the builder's inputs are."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
DRAWINGS = ART / "drawings"
ASSETS = ART.parent / "assets"
QUICKSAND_BOLD = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
