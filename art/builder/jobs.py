"""Slow work. A job is a call that returns bytes; it runs once for any given code and arguments."""

import ast
import hashlib
import importlib.util
import multiprocessing
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import lru_cache
from pathlib import Path

from .paths import ART


class Job:
    """A call of a module-level function. Arguments are values with a stable repr, or jobs, which arrive as bytes."""

    def __init__(self, function, *args):
        self.function = function
        self.args = args
        self.inputs = [arg for arg in args if isinstance(arg, Job)]
        self.depth = max((job.depth + 1 for job in self.inputs), default=0)
        call = f"{_code_hash(function.__module__)} {function.__qualname__} {args!r}"
        self.key = hashlib.sha1(call.encode()).hexdigest()

    def __repr__(self):
        return f"Job({self.key})"


def run_jobs(sources, cache):
    """Runs the jobs among the sources that the cache lacks, on every core. Returns how many ran."""
    pending = {}
    for source in sources:
        _collect_missing(source, cache, pending)
    if not pending:
        return 0
    with ProcessPoolExecutor(len(os.sched_getaffinity(0)), multiprocessing.get_context("fork")) as pool:
        for depth in sorted({job.depth for job in pending.values()}):
            for future in [pool.submit(_run, job, cache) for job in pending.values() if job.depth == depth]:
                future.result()
    return len(pending)


def _collect_missing(source, cache, pending):
    if isinstance(source, Job) and source.key not in pending and source.key not in cache:
        pending[source.key] = source
        for job in source.inputs:
            _collect_missing(job, cache, pending)


def _run(job, cache):
    args = [cache.read(arg.key) if isinstance(arg, Job) else arg for arg in job.args]
    cache.write(job.key, job.function(*args))


@lru_cache(maxsize=None)
def _code_hash(module_name):
    """Covers the module's source and that of every module of ours that it imports, however indirectly."""
    files = set()
    _collect_sources(sys.modules[module_name], files)
    return hashlib.sha1(b"".join(file.read_bytes() for file in sorted(files))).hexdigest()


def _collect_sources(module, files):
    name = getattr(module, "__file__", None)
    file = Path(name).resolve() if name else None
    if file is None or file in files or ART not in file.parents:
        return
    files.add(file)
    for imported in _imported_names(file, module.__package__):
        _collect_sources(sys.modules.get(imported), files)


def _imported_names(file, package):
    """Whatever the file's top-level imports might name a module by."""
    for statement in ast.parse(file.read_text()).body:
        if isinstance(statement, ast.Import):
            yield from (alias.name for alias in statement.names)
        elif isinstance(statement, ast.ImportFrom):
            source = importlib.util.resolve_name("." * statement.level + (statement.module or ""), package)
            yield source
            yield from (f"{source}.{alias.name}" for alias in statement.names)
