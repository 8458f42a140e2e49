"""The "${...}" of layouts: parameters, with arithmetic, comparisons, indexing and `a if c else b`."""

import ast
import functools
import re

from .errors import ContentError, unknown

_PLACEHOLDER = re.compile(r"\$\{([^{}]*)\}")
_ALLOWED = (ast.Expression, ast.Name, ast.Load, ast.Constant, ast.List, ast.Subscript, ast.IfExp, ast.BinOp, ast.operator,
            ast.UnaryOp, ast.unaryop, ast.BoolOp, ast.boolop, ast.Compare, ast.cmpop)  # fmt: skip


def substitute(value, scope):
    """A JSON value with its placeholders filled. A string that is one placeholder takes the result's own type."""
    if isinstance(value, str):
        if "${" not in value:
            return value
        if whole := _PLACEHOLDER.fullmatch(value):
            return _evaluate(whole[1], scope)
        return _PLACEHOLDER.sub(lambda match: str(_evaluate(match[1], scope)), value)
    if isinstance(value, list):
        return [substitute(item, scope) for item in value]
    if isinstance(value, dict):
        return {key: substitute(item, scope) for key, item in value.items()}
    return value


def _evaluate(source, scope):
    try:
        return eval(_compile(source), {"__builtins__": {}}, scope)
    except NameError as error:
        raise unknown("parameter", error.name, scope) from None
    except (SyntaxError, TypeError, ValueError, ArithmeticError, LookupError) as error:
        raise ContentError(f'"${{{source}}}": {error}') from None


@functools.cache
def _compile(source):
    tree = ast.parse(source.strip(), mode="eval")
    if not all(isinstance(node, _ALLOWED) for node in ast.walk(tree)):
        raise SyntaxError("only names, numbers and operators may be used")
    return compile(tree, "<layout>", "eval")
