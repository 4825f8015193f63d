#!/usr/bin/python3
"""Builds the resource folder of each edition from art/ and assets/. See docs/resources.md."""

import argparse
import importlib
import os
import pkgutil
import time
from pathlib import Path

import recipes
from builder.cache import Cache
from builder.editions import EDITIONS
from builder.folder import write_folder
from builder.jobs import run_jobs
from builder.resources import Resources
from builder.stamp import Stamp


def cache_folder(build_dir):
    if chosen := os.environ.get("TESSARUNE_ART_CACHE"):
        return Path(chosen)
    shared = Path.home() / ".cache" / "tessarune-art"
    return shared if shared.is_dir() else build_dir / "art-cache"


def find_recipes(only):
    """Every module below recipes/ that has a declare() and, if words are given, one of them in its name."""
    names = [found.name for found in pkgutil.walk_packages(recipes.__path__, "recipes.")]
    modules = [importlib.import_module(name) for name in names if not only or any(word in name for word in only)]
    return [module for module in modules if hasattr(module, "declare")]


def declare_edition(edition, modules):
    res = Resources(edition)
    for module in modules:
        module.declare(res)
    return res.finish()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build_dir", type=Path, help="the folders are written below BUILD_DIR/share/tessarune/")
    parser.add_argument("--only", nargs="+", metavar="WORD", help="build just the recipes with a WORD in their name")
    args = parser.parse_args()

    started = time.monotonic()
    share = args.build_dir / "share" / "tessarune"
    stamp = Stamp(args.build_dir / "art.stamp", share)
    if stamp.is_current():
        print("resources: up to date")
        return
    cache = Cache(cache_folder(args.build_dir))
    modules = find_recipes(args.only)
    folders = {edition.name: declare_edition(edition, modules) for edition in EDITIONS}
    ran = run_jobs([source for files in folders.values() for source in files.values()], cache)
    written = 0
    for name, files in folders.items():
        written += write_folder(share / name, files, cache, args.build_dir / f"art-{name}.json", prune=not args.only)
    if not args.only:
        stamp.write()
    print(f"resources: {ran} jobs run, {written} files written, {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
