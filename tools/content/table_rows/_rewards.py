"""Amounts and reward lists that grow along a series."""


def grown(amount, factor):
    """Reads "10+5" as 10 plus 5 for each unit of `factor`, rounded to two significant digits and at least 1."""
    fixed, _, extra = amount.partition("+")
    return max(1, round(float(f"{float(fixed) + float(extra or 0) * factor:.2g}")))


def scaled(cell, factor):
    """Reads "matCash 10+5, mtl601 1" as (material, amount) pairs."""
    return [(material, grown(amount, factor)) for material, amount in filter(None, map(str.split, cell.split(",")))]


def material_list(cell, factor):
    return ";".join(f"{material},{amount}" for material, amount in scaled(cell, factor))
