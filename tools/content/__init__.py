"""Builds the game's layouts, texts, tables, art and sound from the sources in assets/. See docs/content.md."""
