#!/usr/bin/env bash
# Runs the content tool from any folder; see docs/content.md.
PYTHONPATH="$(dirname "$(realpath "$0")")" exec /usr/bin/python3 -B -m content "$@"
