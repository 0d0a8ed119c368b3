"""Amounts and reward lists for the modules that compute them."""


def tidy(amount):
    """Rounds to two significant digits, and to at least 1."""
    return max(1, round(float(f"{amount:.2g}")))


def scaled(cell, factor):
    """Reads "matCash 10+5, mtl601 1" as (material, amount) pairs; the part after "+" counts `factor` times."""
    pairs = []
    for entry in filter(str.strip, cell.split(",")):
        material, amount = entry.split()
        fixed, _, extra = amount.partition("+")
        pairs.append((material, tidy(float(fixed) + float(extra or 0) * factor)))
    return pairs


def material_list(cell, factor):
    return ";".join(f"{material},{amount}" for material, amount in scaled(cell, factor))
